-- W900000292: a new business of the property product in two iterations: the first a quotation
-- of 30 days that has expired, the second a hold cover of 120 days from its proposal, still
-- outstanding; its submission is open.
INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000292', '1', 'CHN001', NULL, 0, '000000', 0, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2027-01-01T00:00:00.000', '2028-01-01T00:00:00.000', '2027-01-01T00:00:00.000', '2028-01-01T00:00:00.000', '2026-10-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'Y', '', '12:00AM', NULL, 'P', 'Y', NULL),
       ('001', 'W900000292', '2', 'CHN001', NULL, 0, '000000', 0, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2027-01-01T00:00:00.000', '2028-01-01T00:00:00.000', '2027-01-01T00:00:00.000', '2028-01-01T00:00:00.000', '2026-12-15T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'Y', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd, rating_result_fg)
VALUES ('001', 'W900000292', '1', 0, 0, '000000', 'NS', 'PRP01', 'Y'),
       ('001', 'W900000292', '2', 0, 0, '000000', 'NS', 'PRP01', 'Y');
INSERT INTO tquotevalidity (wip_no, wip_iteration_no, quote_status_cd, validity_days, quote_dt, userid_cd)
VALUES ('W900000292', '1', 'N', 30, '2026-10-01T00:00:00.000', 'DEMO');
INSERT INTO tcvrnotevalidity (wip_no, wip_iteration_no, proposal_dt, status_cd, validity_days, certificate_no, renewal_cert_no, endorsement_no, policy_iss_off_cd, src_sys_id, userid_cd, trans_type_cd, recorded_dt)
VALUES ('W900000292', '2', '2026-12-15T00:00:00.000', 'HC', 120, 0, '000000', 0, '001', 'CL', 'DEMO', 'NS', '2026-12-15T10:00:00.000');
INSERT INTO tqqaddflds_chl (wip_no, proposal_dt, userid_cd, record_type_cd, qq_status, trans_cd)
VALUES ('W900000292', '2026-12-15T00:00:00.000', 'DEMO', 'N', '', 'CS');
INSERT INTO tsubmission (submission_no, client_no, product_cd, received_dt, wip_no, client_nm, country_cd, producer_no, status_cd, business_type_cd, major_line_cd, office_cd)
VALUES ('S26000002920', '8000002', 'PRP01', '2026-09-20T00:00:00.000', 'W900000292', 'Great Wall Logistics Ltd', 'CN', '1', 'Q', 'N', 'PR', '001');
