-- A motor product of a haulier's vehicles, AUT03: its Vehicle Schedule section lists the vehicles
-- in a grid ("FRMAUTODET"), its Non-Fleet Vehicle section records one vehicle ("FRMNFAUTO"). Its
-- demo WIP W900000267 of Great Wall Logistics has both sections under its depot, with no vehicle
-- yet.
INSERT INTO tproduct (ref_group_cd, product_cd, major_line_cd, line_of_business_cd, loc_detail_form_cd, product_nm,
                      product_type_cd, term_days_off, effective_dt, expiry_dt, product_fg, effective_tm, market_segment_cd)
VALUES ('CHN001', 'AUT03', '03', 'MOTOR', 'FRMFINLOCN', 'Haulage Vehicles', 'AUTO', 1,
        '2024-06-01T00:00:00.000', NULL, 'Y', '12:00AM', 'MA');
INSERT INTO tprodsect (ref_group_cd, product_cd, section_cd, effective_dt, stats_table_nm, section_nm, form_cd,
                       mandatory_form_fg, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'AUT03', '01', '2000-01-01T00:00:00.000', 'TPAUTO', 'Vehicle Schedule', 'FRMAUTODET', 'N',
        'M', 'A', '500', '01'),
       ('CHN001', 'AUT03', '02', '2000-01-01T00:00:00.000', 'TPAUTO', 'Non-Fleet Vehicle', 'FRMNFAUTO', 'N',
        'O', 'A', '500', '01');

INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000267', '1', 'CHN001', NULL, 0, '000000', 0, 'AUT03', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2027-02-01T00:00:00.000', '2028-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2028-02-01T00:00:00.000', '2027-01-15T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2024-06-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000267', '1', 0, 0, '000000', 'NS', 'AUT03');
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      per_occ_limit_amt, agg_limit_amt, premium_amt, deductible_txt)
VALUES ('W900000267', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, NULL, NULL, NULL),
       ('W900000267', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Tianjin depot', 3000000, NULL, NULL, NULL),
       ('W900000267', '1', 1, 1, 0, 0, 1, 0, 0, 'S', 'Vehicle Schedule', 2000000, NULL, NULL, NULL),
       ('W900000267', '1', 1, 2, 0, 0, 2, 0, 0, 'S', 'Non-Fleet Vehicle', 300000, NULL, NULL, NULL);
INSERT INTO tpautow (wip_no, wip_iter_no, policy_iss_off_cd, certificate_no, renewal_cert_no, endorsement_no, loc_no,
                     sect_cd, sect_no, risk_cd, risk_no, cov_cd, cov_no, app_mode, ref_group_cd)
VALUES ('W900000267', '1', '001', 0, '000000', 0, 1, 1, 1, 0, 0, 0, 0, 'NS', 'CHN001'),
       ('W900000267', '1', '001', 0, '000000', 0, 1, 2, 2, 0, 0, 0, 0, 'NS', 'CHN001');
