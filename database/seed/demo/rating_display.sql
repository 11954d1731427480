-- A new-business WIP of the property product left on the rating screen before its first rating:
-- a warehouse in Ningbo, its key location marked, with limits that use the demo underwriter's
-- whole authority on the product (500,000), its detail screens saved, ready for Rate and the
-- display currency.
INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000070', '1', 'CHN001', NULL, 0, '000000', 0, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2027-02-01T00:00:00.000', '2028-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2028-02-01T00:00:00.000', '2027-01-15T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'Y', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000070', '1', 0, 0, '000000', 'NS', 'PRP01');
INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, key_loc_fg)
VALUES ('W900000070', '1', 1, 1, 'Y');
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      per_occ_limit_amt, agg_limit_amt, premium_amt, deductible_txt, row_status_txt)
VALUES ('W900000070', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, NULL, NULL, NULL, NULL),
       ('W900000070', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Ningbo warehouse', 250000, 500000, NULL, NULL, NULL),
       ('W900000070', '1', 1, 1, 0, 0, 1, 0, 0, 'S', 'Material Damage', NULL, NULL, NULL, NULL, '         Y '),
       ('W900000070', '1', 1, 1, 1, 0, 1, 1, 0, 'R', 'Buildings', NULL, NULL, NULL, NULL, '         Y '),
       ('W900000070', '1', 1, 1, 1, 1, 1, 1, 1, 'C', 'Fire and Lightning', 250000, NULL, NULL, '5000', '         Y ');
