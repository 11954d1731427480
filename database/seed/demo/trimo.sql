-- The demo underwriter's TRIMO records: a new business ready in its WIP W900000297 (the
-- management liability of Great Wall Logistics, its previous insurer's losses still to enter), a
-- renewal ready but not yet imported into a WIP and two records the import refused.
INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000297', '1', 'CHN001', NULL, 0, '000000', 0, 'FIN02', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000297', '1', 0, 0, '000000', 'NS', 'FIN02');
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      per_occ_limit_amt, agg_limit_amt, premium_amt, deductible_txt)
VALUES ('W900000297', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, NULL, NULL, NULL);

INSERT INTO ttrimo (ref_group_cd, userid_cd, submission_no, insured_nm, dnb_no, producer_nm, pe_cd, renewal_fg,
                    policy_no, status_cd, wip_ref_no)
VALUES ('CHN001', 'demo', 'TS2026-0041', 'Great Wall Logistics Ltd', '654213879', 'Zhang Wei', 'P', 'N', '', 'PO',
        'W900000297'),
       ('CHN001', 'demo', 'TS2026-0038', 'Great Wall Logistics Ltd', '654213879', 'Zhang Wei', 'P', 'Y', 'P000000005',
        'PO', ''),
       ('CHN001', 'demo', 'TS2026-0044', 'Pearl River Textiles', '771028345', 'Li Na', 'E', 'N', '', 'ER', ''),
       ('CHN001', 'demo', 'TS2026-0045', 'Yangtze Shipping Co', '330987112', 'Zhang Wei', 'P', 'Y', 'P000000002',
        'ER', '');
